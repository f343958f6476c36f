# The frames the Windows edition must show, played on the headless host: a
# new game at the villa, saved.
idle
click 241 164   # Neu
idle
shot villa.png
click 175 169   # Speichern
idle
click 281 165   # Speichern in the save dialog
idle

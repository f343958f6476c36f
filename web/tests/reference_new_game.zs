# A new game as the browser tests play it; each shot is a frame the web
# edition must show at that point.
idle
shot start.png
click 241 164   # Neu
idle
shot villa.png
click 175 169   # Speichern, right where the game starts
idle
shot villa_save_dialog.png
click 281 165   # Speichern in the save dialog
idle
shot villa_saved.png
click 139 151   # Gehe zu
idle
click 212 87    # Fahrrad
idle
click 175 187   # Execute
idle
shot walked.png
click 175 169   # Speichern
idle
shot save_dialog.png
click 281 165   # Speichern in the save dialog
idle
shot saved.png

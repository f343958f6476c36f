# The first look at something in the villa, as a touch player taps it:
# Untersuche, the bicycle, Execute.
idle
click 241 164   # Neu
idle
click 31 151    # Untersuche
idle
click 212 87    # Fahrrad
idle
click 175 187   # Execute
idle
shot examined.png

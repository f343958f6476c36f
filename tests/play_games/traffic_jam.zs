# A game lost in the traffic jam.
# Replay it in the game directory with: zalt-script traffic_jam.zs

# The title plays to its end; "Neues Spiel" in the start dialog. The notary
# reads the will to its end, then the hero stands in front of the villa (room 3).
idle
click 241 164   # Neues Spiel
idle

# From the house front (room 3) into the living room (4).
click 103 151   # Öffne/Schliesse
idle
click 174 70    # Haustür (hotspot 59)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 174 70    # Haustür (hotspot 59)
idle
click 175 187   # Execute
idle

# The switch opens the garage; out in front of the villa; off by car (16):
# the traffic jam, 5 climate points, the game is over.
click 67 151    # Benutze
idle
click 197 61    # Schalter (hotspot 71)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 240 59    # Tür (hotspot 78)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 48 77     # Garage (hotspot 62)
idle
click 175 187   # Execute
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

# A game lost by heating the cellar: 5 climate points.
# Replay it in the game directory with: zalt-script cellar_heater.zs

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

# Into the kitchen (7).
click 103 151   # Öffne/Schliesse
idle
click 285 66    # Tür (hotspot 80)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 285 66    # Tür (hotspot 80)
idle
click 175 187   # Execute
idle

# Down to the cellar (8); the electric heater into the socket.
click 103 151   # Öffne/Schliesse
idle
click 309 77    # Tür (hotspot 102)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 309 77    # Tür (hotspot 102)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 101 93    # Elektroheizung (hotspot 107)
idle
click 31 187    # mit
idle
click 300 98    # Steckdose (hotspot 105)
idle
click 175 187   # Execute
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

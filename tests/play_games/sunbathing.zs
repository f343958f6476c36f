# A game lost on the sun lounger: 5 points, no animation.
# Replay it in the game directory with: zalt-script sunbathing.zs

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

# Into the garden (5), onto the lounger; nobody gets up.
click 103 151   # Öffne/Schliesse
idle
click 28 64     # Tür (hotspot 81)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 28 64     # Tür (hotspot 81)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 140 108   # Liege (hotspot 92)
idle
click 175 187   # Execute
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

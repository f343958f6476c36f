# A game lost by burning the leaf heap in the garden: 5 climate points.
# Replay it in the game directory with: zalt-script burning_leaves.zs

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

# The lighter from the right drawer.
click 103 151   # Öffne/Schliesse
idle
click 160 76    # Schublade (hotspot 75)
idle
click 175 187   # Execute
idle
click 31 169    # Nimm (etwas aus)
idle
click 160 76    # Schublade (hotspot 75)
idle
click 175 187   # Execute
idle

# Into the garden (5); the leaf heap set alight.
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
click 261 149   # inventory row 0: Feuerzeug
idle
click 31 187    # mit
idle
click 131 83    # Laubhaufen (hotspot 88)
idle
click 175 187   # Execute
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

# A game lost by giving the fridge to the bulk-waste truck: 5 ozone points.
# Replay it in the game directory with: zalt-script bulk_waste.zs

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

# Up the stairs to the hot room (9); its entry text runs by itself.
click 139 151   # Gehe zu
idle
click 260 62    # Treppe (hotspot 100)
idle
click 175 187   # Execute
idle

# The waste service takes everything with the bulk-waste truck, the fridge
# too: 5 ozone points.
click 67 151    # Benutze
idle
click 89 68     # Telefon (hotspot 114)
idle
click 175 187   # Execute
idle
click 287 176   # pad 9
idle
click 287 164   # pad 6
idle
click 261 188   # pad 0
idle
click 261 176   # pad 8
idle
click 287 164   # pad 6
idle
click 287 188   # pad end key
idle
click 67 187    # Ja
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

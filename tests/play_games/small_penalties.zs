# A game lost by small penalties: 2 + 2 + 1 points in three commands.
# Replay it in the game directory with: zalt-script small_penalties.zs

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

# The two plates in the dishwasher, twice: 2 climate points each.
click 67 151    # Benutze
idle
click 168 83    # Spülmaschine (hotspot 98)
idle
click 31 187    # mit
idle
click 129 65    # Teller (hotspot 94)
idle
click 175 187   # Execute
idle
state
click 67 151    # Benutze
idle
click 168 83    # Spülmaschine (hotspot 98)
idle
click 31 187    # mit
idle
click 129 65    # Teller (hotspot 94)
idle
click 175 187   # Execute
idle
state

# Up the stairs to the hot room (9); its entry text runs by itself.
click 139 151   # Gehe zu
idle
click 260 62    # Treppe (hotspot 100)
idle
click 175 187   # Execute
idle

# The heating firm: no new heating, but insulation, and not of mineral fibre:
# the foam costs 1 ozone point, the fifth; the ozone animation, the text,
# and the game is over.
click 67 151    # Benutze
idle
click 89 68     # Telefon (hotspot 114)
idle
click 175 187   # Execute
idle
click 287 176   # pad 9
idle
click 287 152   # pad 3
idle
click 261 152   # pad 2
idle
click 235 164   # pad 4
idle
click 261 188   # pad 0
idle
click 287 188   # pad end key
idle
click 103 187   # Nein
idle
click 67 187    # Ja
idle
click 103 187   # Nein
idle
# The game is over: back in the start dialog. A new game starts afresh.
state

click 241 164   # Neues Spiel
idle
state

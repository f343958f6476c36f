# The first half of a game that is saved: the tasks at the villa up to the
# telephone, saved upstairs, and the program ended with Esc.
# Replay it in the game directory with: zalt-script saved_game_1.zs

# The title plays to its end; "Neues Spiel" in the start dialog. The notary
# reads the will to its end, then the hero stands in front of the villa (room 3).
idle
click 241 164   # Neues Spiel
idle

# The bicycle: pumped with the pump where it lies, unlocked with 358.
click 67 151    # Benutze
idle
click 206 72    # Fahrradpumpe (hotspot 58)
idle
click 31 187    # mit
idle
click 212 87    # Fahrrad (hotspot 63)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 212 87    # Fahrrad (hotspot 63)
idle
click 175 187   # Execute
idle
click 287 152   # pad 3
idle
click 261 164   # pad 5
idle
click 261 176   # pad 8
idle
click 287 188   # pad end key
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

# The whisk, and the bowl from the oven.
click 31 169    # Nimm (etwas aus)
idle
click 120 39    # Schneebesen (hotspot 93)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 139 83    # Backofen (hotspot 97)
idle
click 175 187   # Execute
idle
click 31 169    # Nimm (etwas aus)
idle
click 139 83    # Backofen (hotspot 97)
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

# The heating off (deed bit 12), the purse from the box (the bus can be
# taken now), the keyboard connected to the computer.
click 67 151    # Benutze
idle
click 203 82    # Heizung (hotspot 115)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 110 46    # Box (hotspot 109)
idle
click 175 187   # Execute
idle
click 31 169    # Nimm (etwas aus)
idle
click 110 46    # Box (hotspot 109)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 145 81    # Tastatur (hotspot 116)
idle
click 31 187    # mit
idle
click 127 58    # Computer (hotspot 113)
idle
click 175 187   # Execute
idle

# At the terminal: the railway, tourist class (deed bit 0) and the flowers, the roses (Lolita bit 0); 0 leaves it.
click 67 151    # Benutze
idle
click 127 58    # Computer (hotspot 113)
idle
click 175 187   # Execute
idle
click 261 152   # pad 2
idle
click 287 188   # pad end key
idle
click 235 152   # pad 1
idle
click 287 188   # pad end key
idle
click 287 152   # pad 3
idle
click 287 188   # pad end key
idle
click 261 152   # pad 2
idle
click 287 188   # pad end key
idle
click 261 188   # pad 0
idle
click 287 188   # pad end key
idle

# The painter: not the first paint, the eco paint (deed bit 2).
click 67 151    # Benutze
idle
click 89 68     # Telefon (hotspot 114)
idle
click 175 187   # Execute
idle
click 287 164   # pad 6
idle
click 261 152   # pad 2
idle
click 287 164   # pad 6
idle
click 261 176   # pad 8
idle
click 287 164   # pad 6
idle
click 287 188   # pad end key
idle
click 103 187   # Nein
idle
click 67 187    # Ja
idle
# The waste service: no bulk-waste truck, the special waste (deed bit 3).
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
click 103 187   # Nein
idle
click 67 187    # Ja
idle
# The heating firm: yes, not the oil heating, the gas-solar one (deed bit 5),
# the insulation of mineral fibre (deed bit 4).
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
click 67 187    # Ja
idle
click 103 187   # Nein
idle
click 67 187    # Ja
idle
click 67 187    # Ja
idle
click 67 187    # Ja
idle
# The plumber (deed bit 6).
click 67 151    # Benutze
idle
click 89 68     # Telefon (hotspot 114)
idle
click 175 187   # Execute
idle
click 261 152   # pad 2
idle
click 287 176   # pad 9
idle
click 235 164   # pad 4
idle
click 261 164   # pad 5
idle
click 261 176   # pad 8
idle
click 287 188   # pad end key
idle
# Lolita (Lolita bit 3).
click 67 151    # Benutze
idle
click 89 68     # Telefon (hotspot 114)
idle
click 175 187   # Execute
idle
click 261 176   # pad 8
idle
click 235 176   # pad 7
idle
click 235 176   # pad 7
idle
click 235 176   # pad 7
idle
click 287 164   # pad 6
idle
click 287 152   # pad 3
idle
click 287 188   # pad end key
idle

# Saved upstairs, half-way through; then Esc ends the program.
click 175 169   # Speichern
idle
click 281 165   # Speichern in the save dialog
idle
state
key Escape
idle

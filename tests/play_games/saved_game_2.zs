# The second half, after the program has started again: the saved game of
# saved_game_1.zs is loaded and won with Lolita.
# Replay it in the game directory, after saved_game_1.zs, with: zalt-script saved_game_2.zs

# The title plays to its end; "Spiel laden" in the start dialog.
idle
click 281 165   # Spiel laden
idle
state

# Down to the kitchen, through the living room, out in front of the villa.
click 139 151   # Gehe zu
idle
click 17 70     # Tür (hotspot 118)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 23 63     # Tür (hotspot 101)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 240 59    # Tür (hotspot 78)
idle
click 175 187   # Execute
idle

# By bus to town (room 11), into the furniture store (13).
click 67 151    # Benutze
idle
click 305 96    # Haltestelle (hotspot 66)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 46 74     # Tür (hotspot 128)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 46 74     # Tür (hotspot 128)
idle
click 175 187   # Execute
idle
# The bed, the fridge, the table, the armchair (deed bits 9, 10, 7, 8); the pen.
click 103 169   # Kaufe
idle
click 89 78     # Bett (hotspot 137)
idle
click 175 187   # Execute
idle
click 103 169   # Kaufe
idle
click 253 59    # Kühlschrank (hotspot 140)
idle
click 175 187   # Execute
idle
click 103 169   # Kaufe
idle
click 248 111   # Tisch (hotspot 144)
idle
click 175 187   # Execute
idle
click 103 169   # Kaufe
idle
click 80 104    # Sessel (hotspot 149)
idle
click 175 187   # Execute
idle
click 31 169    # Nimm (etwas aus)
idle
click 128 108   # Kugelschreiber (hotspot 148)
idle
click 175 187   # Execute
idle

# Out to the street, on to the second shopping street (12), into Inge's shop (14).
click 139 151   # Gehe zu
idle
click 298 63    # Tür (hotspot 143)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 305 114   # Strasse (hotspot 131)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 73 69     # Tür (hotspot 133)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 73 69     # Tür (hotspot 133)
idle
click 175 187   # Execute
idle
# The extinguisher without halon (deed bit 11), a stamp from the bell,
# the recycled paper and the cream.
click 103 169   # Kaufe
idle
click 252 49    # Feuerloescher (hotspot 152)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 198 69    # Klingel (hotspot 154)
idle
click 175 187   # Execute
idle
click 103 169   # Kaufe
idle
click 86 99     # Briefpapier (hotspot 159)
idle
click 175 187   # Execute
idle
click 103 169   # Kaufe
idle
click 117 86    # Sahne (hotspot 157)
idle
click 175 187   # Execute
idle
# The inventory: Sahne, Kugelschreiber, Geldbeutel, Briefpapier, Briefmarke.
# The letter is written; then: Brief, Schüssel, Schneebesen, Sahne,
# Kugelschreiber, Geldbeutel (the stamp is below the six rows).
click 67 151    # Benutze
idle
click 261 157   # inventory row 1: Kugelschreiber
idle
click 31 187    # mit
idle
click 261 173   # inventory row 3: Briefpapier
idle
click 175 187   # Execute
idle
# The cream into the bowl and whipped (Lolita bit 2); then: Schüssel,
# Schneebesen, Kugelschreiber, Geldbeutel, Briefmarke.
click 67 151    # Benutze
idle
click 261 173   # inventory row 3: Sahne
idle
click 31 187    # mit
idle
click 261 157   # inventory row 1: Schüssel
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 261 157   # inventory row 1: Schneebesen
idle
click 31 187    # mit
idle
click 261 149   # inventory row 0: Schüssel
idle
click 175 187   # Execute
idle
# One row up, so that the letter is at the top again; the letter is stamped.
click 208 155   # Scroll up
idle
click 67 151    # Benutze
idle
click 261 189   # inventory row 5: Briefmarke
idle
click 31 187    # mit
idle
click 261 149   # inventory row 0: Brief
idle
click 175 187   # Execute
idle

# Back to the bus stop and by bus to the villa (3).
click 139 151   # Gehe zu
idle
click 160 125   # Tür (hotspot 161)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 15 118    # Strasse (hotspot 135)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 151 79    # Haltestelle (hotspot 130)
idle
click 175 187   # Execute
idle

# By bicycle to the snack-bar street (10); the letter is posted (deed bit 1)
# and the certificate man comes; by bicycle back to the villa.
click 67 151    # Benutze
idle
click 212 87    # Fahrrad (hotspot 63)
idle
click 175 187   # Execute
idle
click 103 151   # Öffne/Schliesse
idle
click 165 68    # Einwurfschlitz (hotspot 120)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 261 149   # inventory row 0: Brief
idle
click 31 187    # mit
idle
click 164 74    # Briefkasten (hotspot 121)
idle
click 175 187   # Execute
idle
click 67 151    # Benutze
idle
click 22 97     # Fahrrad (hotspot 126)
idle
click 175 187   # Execute
idle

# Through the house into the garden (5): the strawberries (Lolita bit 1),
# and back in front of the villa.
click 139 151   # Gehe zu
idle
click 174 70    # Haustür (hotspot 59)
idle
click 175 187   # Execute
idle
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
click 31 169    # Nimm (etwas aus)
idle
click 206 82    # Erdbeeren (hotspot 87)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 265 65    # Tür (hotspot 91)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 240 59    # Tür (hotspot 78)
idle
click 175 187   # Execute
idle

# The man hands over the certificate; with the rail seat the hero goes
# straight to the notary.
click 31 151    # Untersuche
idle
click 132 91    # Typ (hotspot 65)
idle
click 175 187   # Execute
idle
state

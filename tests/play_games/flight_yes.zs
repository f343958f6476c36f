# A whole game in which "Ja" to the flight keeps the game going: the twelve
# tasks and Lolita's four, without a rail seat. After "Ja" the hero is still
# in front of the villa; he reserves a seat upstairs, and then the man sends
# him to the notary without asking.
# Replay it in the game directory with: zalt-script flight_yes.zs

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

# At the terminal: the flowers, the roses (Lolita bit 0); 0 leaves it.
click 67 151    # Benutze
idle
click 127 58    # Computer (hotspot 113)
idle
click 175 187   # Execute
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

# The man hands over the certificate and offers the flight to Frankfurt:
# "Ja" keeps the game going, "Nein" leads to the notary.
click 31 151    # Untersuche
idle
click 132 91    # Typ (hotspot 65)
idle
click 175 187   # Execute
idle
click 67 187    # Ja
idle
state

# The game goes on: upstairs once more for a rail seat, and back.
click 139 151   # Gehe zu
idle
click 174 70    # Haustür (hotspot 59)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 285 66    # Tür (hotspot 80)
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 260 62    # Treppe (hotspot 100)
idle
click 175 187   # Execute
idle

# At the terminal: the railway, tourist class (deed bit 0); 0 leaves it.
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
click 261 188   # pad 0
idle
click 287 188   # pad end key
idle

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

# Now the man sends the hero to the notary without asking.
click 31 151    # Untersuche
idle
click 132 91    # Typ (hotspot 65)
idle
click 175 187   # Execute
idle
state

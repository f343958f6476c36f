# The program started again: the game that new_game.zs saved, loaded.
idle
click 281 165   # Laden
idle
shot loaded.png

# The program started again: the game saved last by reference_new_game.zs
# loaded.
idle
click 281 165   # Laden
idle
shot loaded.png

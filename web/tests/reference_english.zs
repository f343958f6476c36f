# The English edition as the browser tests see it: the start dialog and the
# villa, with the English texts and pictures.
idle
shot start_en.png
click 241 164   # New
idle
shot villa_en.png

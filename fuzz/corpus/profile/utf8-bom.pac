[settings]
info=1
[highscores]
Jürgen=40

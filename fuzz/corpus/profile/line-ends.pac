[settings]
info=1
[highscores]Old Mac=7Twice converted=70
Last without end=1
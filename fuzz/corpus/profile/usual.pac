[settings]
info=1
[highscores]
Anna=120
Bernd=70
Unbekannter Gespenstertöter=10

þÿ tes
[highscores]*Anna=1`20
B0
Unbeîannals0 (
no e Carla  =  31 (
nk e=1

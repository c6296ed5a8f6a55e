; notes a user left

before any section
[Settings]
 Info = 0 
[HIGHSCORES]
anna=10
Anna=20
empty=
  Carla  =  30  
no equals sign
=no key
[highscores]
later=1

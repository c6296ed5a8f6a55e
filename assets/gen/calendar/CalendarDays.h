#pragma once
// The calendar's day pictures, one generator per day from 13 to 31 October; each is
// written as calendar/GIFImageNN.gif. Every function is deterministic: the same
// picture at every run.

#include "../GifSpec.h"

namespace artgen {

GifSpec calendarDay13();  // purple bat on a bare branch, dropping to hang from a thread
GifSpec calendarDay14();  // skeleton on black turning on the spot
GifSpec calendarDay15();  // purple grinning goblin with long claws, dancing
GifSpec calendarDay16();  // witch in a green robe stirring a black cauldron over a fire
GifSpec calendarDay17();  // grey sheet ghost on black raising its arm, eyes and mouth lighting up
GifSpec calendarDay18();  // small black bat flapping
GifSpec calendarDay19();  // witch in a blue star robe at a purple cauldron, sparks rising
GifSpec calendarDay20();  // white wailing ghost with wild hair; nothing in its first frame
GifSpec calendarDay21();  // grey ghost rising from behind a tombstone and floating away
GifSpec calendarDay22();  // black, then a red ghost fading in and out
GifSpec calendarDay23();  // grey spider lowering itself on its thread and climbing back
GifSpec calendarDay24();  // small red devil with trident among rising sparks
GifSpec calendarDay25();  // brown ogre in a blue vest, walking
GifSpec calendarDay26();  // skeleton on black walking towards the viewer
GifSpec calendarDay27();  // witch with wild white hair at a grey-blue cauldron, bubbles rising
GifSpec calendarDay28();  // cracked R.I.P. tombstone on black, a green hand out of the mound
GifSpec calendarDay29();  // hooded grey ghoul on black bursting into flames
GifSpec calendarDay30();  // witch on a broomstick flying past the full moon
GifSpec calendarDay31();  // misty castle, lightning, "Happy Halloween!"

}  // namespace artgen

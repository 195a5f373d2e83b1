#pragma once
// The game object's bag group. The bag module embeds the bag here (Game.bag,
// 9,999 ItemRecords) once the item record's layout exists.
struct GameBagFields {};

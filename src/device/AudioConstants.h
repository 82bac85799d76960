// The ids of the sounds that code plays through the AudioManager.
// Its template gives each id a file and a volume; tools/sounds makes the files.
#pragma once

namespace Zelmorant::Trevanel::AudioConstants {

// Music.
inline constexpr char MusicBG[] = "bg_music";

// Effects.
inline constexpr char CardFoundation[] = "card_foundation";
inline constexpr char CardMove[] = "card_move";
inline constexpr char CardPickup[] = "card_pickup";
inline constexpr char CardWrong[] = "card_wrong";
inline constexpr char ClickButton[] = "click_button";
inline constexpr char CompleteBoard[] = "complete_board";
inline constexpr char DealCards[] = "deal_cards";
inline constexpr char Undo[] = "undo";
inline constexpr char Win[] = "win";
inline constexpr char Hint[] = "hint";
inline constexpr char WandUsed[] = "wand_used";
inline constexpr char Coins[] = "coins";
inline constexpr char Fireworks[] = "fireworks";
inline constexpr char ChargeBar[] = "charge_bar";
inline constexpr char CoinHit[] = "coin_hit";
inline constexpr char LevelUp[] = "level_up";
inline constexpr char SpinWheel[] = "spin_wheel";

} // namespace Zelmorant::Trevanel::AudioConstants

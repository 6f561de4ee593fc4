#pragma once
// An asset kept for the scenes that name it; it holds nothing.
class GameStorage {};

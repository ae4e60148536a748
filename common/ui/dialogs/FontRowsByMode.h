#pragma once
// The parts mode of the suite's font dialogs, as they open: mode 1 and up hides the colour
// row, 2 and up the size row as well, 3 the style row too, leaving the face list.

class CFontDialog;

void HideFontRowsByMode(CFontDialog& dialog, int mode);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's offscreen platform on Windows takes its fonts from a folder and knows none of the aliases
// fontconfig gives the faces the window asks for on Linux. Linked into a window test for Windows,
// this makes those names stand for the faces fontconfig resolves them to, as soon as the
// application starts, so that the window is measured as in the Linux tests.
void StandInForFontconfigAliases();

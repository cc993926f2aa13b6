// The help window's text, in the styled-text markup, lines broken by CR.
#pragma once

extern const char* const kHelpText;

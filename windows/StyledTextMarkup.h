// Renders the small markup of the About and help texts into the character
// styles of a styled EditField, working on the field through its selection.
//
// Tags: <b> </b> <i> </i> <font size="n"> </font>. Each tag is deleted and
// sets its style from its own place to the end of the text, so a character
// ends with the styles of the last tags before it. "</font>" goes back to the
// size in force at the most recent <font> tag (one saved size, not a stack).
// Entities, in the help text: &lt; and &gt;.
#pragma once

class EditField;

// The tag pass. A "<" without a ">" after it ends the pass, leaving that "<"
// and everything after it as it stands; tags of any other name are deleted
// without effect.
void ApplyMarkupTags(EditField& field);

// The entity pass, after the tag pass: "&lt;" becomes "<" and "&gt;" ">". An
// "&" without a ";" after it, or an entity of another name, ends the pass.
void ReplaceMarkupEntities(EditField& field);

// The end of every rendering: the top of the text shown, nothing selected.
void ShowMarkupFromTop(EditField& field);

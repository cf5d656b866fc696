// The nouns in -al that take -als although the table of the rule "L" does not
// hold them (gavial, mistral, narval): the suggestion gives them "-" on a
// machine without the French dictionary, which knows them. Nothing here uses
// Qt.
#pragma once

#include <string_view>

bool TakesAls(std::string_view sBare);

// The nouns that an exercise can ask: those a learner can answer. A noun
// without a plural would stop the program when it is drawn, and one whose
// bytes are not UTF-8 shows as g�teau, which no answer matches; so the drill
// leaves such nouns out once the list is read, and reports them, with the
// lines that carry no noun at all, in one report. Nothing here uses Qt.
#pragma once

#include "givenplurals.h"
#include "nounlist.h"

#include <cstdint>
#include <string>

// Leaves out of aNouns every noun that is not UTF-8 or that has no plural
// (NounPlurals with aGiven, the plurals its "=" lines give), keeps the order
// of the others, takes their line numbers out of aLines and their given
// plurals out of aGiven with them (aLines holds the line number of each noun,
// as the loader gives it) and recounts iNouns and iNonRegular. Returns the
// report of the lines left out, one line per reason in the loader's message
// style (sFileName, the line numbers, the reason), separated by CR LF; empty
// when every noun can be asked.
std::string LeaveOutUnanswerableNouns(const std::string& sFileName, TNouns& aNouns,
                                      TGivenPlurals& aGiven, TNounLines& aLines,
                                      std::int32_t& iNouns, std::int32_t& iNonRegular);

// ReadNouns for the drill: plurinoms.txt with only the nouns a learner can
// answer, and the plurals that its "=" lines give in aGiven. sReport receives the text of the one
// report of what was left out, in French, CR LF between its lines: the lines without a kind code,
// then the nouns left out by LeaveOutUnanswerableNouns; or, for a UTF-16 list, of which nothing can
// be read, what it is and how to mend it. It is empty when the whole list loads. A file that cannot
// be opened or read still raises its ENounsError, once sReport and the outputs hold what was read
// before it.
void ReadAnswerableNouns(TNouns& aNouns, TGivenPlurals& aGiven, std::int32_t& iNouns,
                         std::int32_t& iNonRegular, std::string& sReport);

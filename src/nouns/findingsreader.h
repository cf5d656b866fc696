// Who reads the findings of the checks, for the few whose advice depends on
// the tool in the teacher's hands. Nothing here uses Qt.
#pragma once

enum class TFindingsReader {
    // plurinoms-check, on a file as it lies on disk: the teacher mends it in
    // a text editor, so a finding says where on the line, and a file saved
    // by another program is sent to the list editor, which converts it.
    Checker,
    // The list editor, on a line of a list it has opened (converted already
    // when another program saved it), whose code a teacher picks from a list.
    Editor,
};

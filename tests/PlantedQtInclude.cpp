// Program code that includes a Qt header. Built with the program's own
// include and link settings, it must fail: the program does not see Qt.
#include <QString>

QString planted;

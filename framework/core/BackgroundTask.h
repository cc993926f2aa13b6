// The runtime's background-task routine, called once per pass of the
// program's longer loops. With one thread there is nothing to hand over to;
// the calls are counted so that tests can see them.
#pragma once

void BackgroundTask();

#pragma once

class Power;

// The forced power-off: the system checks the right to it, then acts; nothing is reported.
void PowerOffComputer(Power& power);

/*
 * Ties output, transcript and input to one device, and detaches them in reverse order.
 */
#include "console/console.h"

void Con_Begin(ConsoleDevice *Device) {
  Con_AttachOutput(Device);
  Con_AttachTranscript(Device);
  Con_AttachInput(Device);
}

void Con_Finish() {
  Con_Flush();
  Con_CloseTranscript();
  Con_DetachInput();
  Con_DetachTranscript();
  Con_DetachOutput();
}

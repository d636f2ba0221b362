#include "platform/host/screen.h"

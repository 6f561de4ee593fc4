#pragma once
// Connects the save manager's backend side (in the core) to this folder: the backend client of
// the sign-in, and the sign-in service's part of the account reset. Installed with the sign-in
// hand-off defaults, so any build that signs in has it.
class BackendSaveLinks {
  public:
    static void Install();
};

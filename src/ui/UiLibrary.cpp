// The desktop program's library; its windows and dialogs live beside this file.

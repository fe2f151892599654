@ Text.
@p
program p; begin end.

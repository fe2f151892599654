old unit

old program

{1:}program openend(output);uses last_one;

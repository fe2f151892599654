{1:}program d(output);uses last;

{1:}program fw;procedure later;forward;begin later end{:1}

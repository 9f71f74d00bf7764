"""The pen and the motifs that cues and effects share. A motif is centred and about 100 units across."""

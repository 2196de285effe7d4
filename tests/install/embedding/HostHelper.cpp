// A library of the embedding host's own, added after the repository: it must stay static.
int CorvaneEmbedderHelper() { return 0; }

// velmor-report: the headless exporter.
int main() { return 0; }

// The printer the print commands share, so Print Setup carries over.
#pragma once

class QPrinter;

QPrinter& SharedPrinter();

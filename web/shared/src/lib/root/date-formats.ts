import { MatDateFormats } from '@angular/material/core';

// Every date picker of the engine and the forms.
export const ORVANE_DATE_FORMATS: MatDateFormats = {
  parse: { dateInput: ['DD/MM/YYYY', 'DD-MM-YYYY', 'DD-MMM-YYYY'] },
  display: {
    dateInput: 'DD-MMM-YYYY',
    monthYearLabel: 'MMM YYYY',
    dateA11yLabel: 'LL',
    monthYearA11yLabel: 'MMMM YYYY',
  },
};

// Every ITR-1 screen, over a full return, shows a filer's words and figures
// (no fault is known; one found is listed with why until it is mended).
import { TestBed } from '@angular/core/testing';
import { fullReturn, pageReadingSpecs } from 'orvane-shared/lib/screens/testing/page-reading';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

describe('ITR-1 pages read as words and figures', () => {
  pageReadingSpecs({
    formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, doc: fullReturn('ITR1'),
    enter: () => TestBed.inject(Itr1RegistrationService).enter('select'),
  });
});

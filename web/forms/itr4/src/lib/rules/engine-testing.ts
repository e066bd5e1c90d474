// ITR-4's names over the shared test harness: a registered engine with the
// filing date set after registration (registration replaces the working values).
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { registerForm } from 'orvane-shared/lib/form-kit/engine-testing';
import { ITR4_FORM } from '../itr4-form';

export const registerITR4 = (systemDate: string, lookups?: LookupTables): FormEngine => registerForm(ITR4_FORM, { systemDate, lookups });

// Where ITR-1's whole-return messages lead: with every field filled and
// every rule failing, each message names its page and opens a screen of the
// form (a bank account's page, or the verification page for the parts
// without one).
import { describeValidationLinks } from 'orvane-shared/lib/engine/testing/message-routes';
import { registerITR1 } from '../rules/engine-testing';
import { ITR1_SCREENS } from './itr1-screens';

describeValidationLinks('ITR1', () => registerITR1('2026-07-15'), () => ITR1_SCREENS.map((s) => s.path));

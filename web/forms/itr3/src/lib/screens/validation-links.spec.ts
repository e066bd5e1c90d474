// Where ITR-3's whole-return messages lead: with every field filled and
// every rule failing, each message names its page and opens a screen of the
// form (a bank account's page, or the verification page for the parts
// without one).
import { describeValidationLinks } from 'orvane-shared/lib/engine/testing/message-routes';
import { registerITR3 } from '../rules/engine-testing';
import { ITR3_SCREENS } from './itr3-screens';

describeValidationLinks('ITR3', () => registerITR3('2026-07-15'), () => ITR3_SCREENS.map((s) => s.path));

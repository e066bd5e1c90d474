// ITR-4's exported returns against what the year's schema asks of them.
import { schemaConformanceSpecs } from 'orvane-shared/lib/form-kit/schema-check-testing';
import { ITR4_FORM } from '../itr4-form';

schemaConformanceSpecs(ITR4_FORM, undefined, { systemDate: '2026-07-15' });

// The mapper's view of the engine: the pre-fill document, the record and the
// working values of one registered form (shared by the forms' mappers).
export { engineTarget } from 'orvane-shared/lib/form-kit/prefill-kit';

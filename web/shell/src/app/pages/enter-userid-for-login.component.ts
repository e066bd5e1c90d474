import { Component } from '@angular/core';

// The login: user id; an empty page until it is built.
@Component({ selector: 'app-enter-userid-for-login', standalone: false, template: '<section id="enter-userid-for-login"></section>' })
export class EnterUseridForLoginComponent {}
